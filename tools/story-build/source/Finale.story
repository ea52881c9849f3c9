// The final part, in the lantern room, in the fantasy look: the voice, the light and the strength.
// Real-time waits only from here on; the game turns skip mode off.

== 3331 the words in the air
X 2 #fx2003
S 6 | ossel your words are floating
S 6 | like, actually floating. in gold. in the air in front of us
B 8 | The lantern room has changed. The walls are gone. We are standing on a circle of light over the clouds.
S 6 | say something. say anything
?
 a 3332 | Can you hear me? | can you hear me?
 b 3333 | Hello, Brannoc. Hello, Sillo. | hello Brannoc. ~ hello Sillo.

== 3332 hearing
S 6 | we can READ you. in the air. it's your handwriting. you have handwriting now
B 6 | It is very neat.
-> 3334

== 3333 hello
B 8 | Hello, Ossel. It is strange to see the words and not the phone.
S 6 | you wrote our names and they lit up. like they're important
-> 3334

== 3334 the one who answers
B 9 | I think I understand. You are not only someone we talk to. You are part of this. The third person in every picture.
S 7 | you're the voice. brannoc's the light, apparently. i'm the strength, apparently
S 6 | that's why we came through. we were the two people walking under that lamp when it needed a light and a strength
R 3 | Ves ossel.
B 6 | And that was you, agreeing.
-> 2001

== 2001 the cold lantern
X 1 #bgm3C03
B 8 | The lantern is in the middle of the circle. It is as big as a house, and it is cold.
S 6 | there's nothing in it. the flame's gone. osric took it
S 6 | the hush is coming up the tower. we can feel it
?
 a 2002 | Try to light it now. | light it now, ~ don't wait
 b 2006 | Find the flame first. | find the flame first, ~ where did Osric put it?

== 2002 trying to light it
#+5
B 8 | I put my hands on it. It is like touching snow.
S 6 | a spark!! just one
B 6 | It needs more than my hands, I think.
-> 2007

== 2006 looking for the flame
S 8 | looking for the flame. in a circle of light. in the sky
B 8 | There is an empty jar on the floor. Osric's jar. The flame is not in it.
-> 2007

== 2007 Osric
N 4 | Ossel: a message from someone with no name.
S 6 | did you see that
B 8 | The hush has reached the door. It is standing there. It is shaped like a man now.
S 6 | it's osric. it's what's left of him
?
 a 2008 | Talk to him. | talk to him, ~ he wrote that letter, ~ he's sorry
 b 2011 | Stand your ground. | stand your ground, ~ don't let him in

== 2008 talking to Osric
B 8 | I spoke to him. I said we read his letter. I said he was forgiven, if that helped.
S 6 | he stopped. he's listening. i think
-> 2012

== 2011 standing firm
#+5
B 8 | I stood in front of Sillo. I do not know what good it does. It is what my feet did.
S 6 | he stopped at the edge of the circle. the circle's holding him
-> 2012

== 2012 what Osric says
B 9 | He speaks without sound. The words just appear in our heads.
B 9 | He says: "The flame is inside me. I swallowed it so it would never go out. Now it is the only warm thing I have."
S 6 | he's holding the flame hostage. inside his own nothing
?
 a 2014 | Ask him to give it back. | ask him for it, ~ kindly
 b 2015 | Tell him you'll take it back. | tell him we'll take it back, ~ if we have to

== 2014 asking kindly
S 6 | brannoc asked. so politely. like asking for the salt
B 8 | He laughed. It was the worst sound I have ever heard, and it was not even a sound.
-> 2016

== 2015 a threat
#+5
S 6 | i told him. he didn't like it
B 6 | The circle shook. He is stronger than he looks, and he looks like nothing.
-> 2016

== 2016 the offer
B 9 | He says the lantern is also a door. The door home. He says it can open now, because you are here to answer from the other side.
S 8 | he says we can GO. right now. both of us. home
B 8 | But if we go, the flame stays inside him, and the hush keeps the valley forever.
?
 a 2017 | Is he telling the truth? | is he telling the truth?
 b 2021 | What do you two want? | what do you two want to do?

== 2017 truth
S 6 | i think so. the door's right there. i can see carrow lane through it. i can see the streetlamp
B 8 | It is true. I can see it too. It is raining there. It is Monday.
-> 2022

== 2021 what they want
B 8 | I want to stay and fight. Of course I do.
S 7 | i want to go home. of course i do
S 6 | but i don't want to go home without him. and he won't go without finishing this
-> 2022

== 2022 the choice
X 1 #bgm3B12
S 6 | ossel. you decide. you're the voice
B 8 | Whatever you say, we will do. We trust you more than we trust ourselves, this morning.
S 4 | quick. he's getting closer
R 2 | Ossel?
? default=2202 wait=40 prompt=1
 a 2902 | Go home. Now. | go home, ~ now, ~ please
 b 3201 | Stay. Fight. | stay, ~ and fight

== 2902 going home
B 8 | Then we go home. I will not pretend it does not hurt.
S 6 | the door's opening. it's so bright
S 5 | osric is just watching
?
 a 2906 | Don't look back. | don't look back
 b 2910 | Say goodbye to the valley. | say goodbye first, ~ to all of it

== 2906 not looking back
S 6 | not looking back. not looking back
B 6 | I looked back. I am sorry. Just once.
-> 2914

== 2910 a goodbye to the valley
B 9 | Goodbye, Wendle's Ford. Goodbye, Mossa, and Pim, and Tamsin, and Ondo, and Wren.
S 6 | goodbye nib. nib's sitting at the edge of the circle. it won't come
-> 2914

== 2914 one at a time
S 8 | the door's small. we have to go one at a time
B 6 | Quickly. It is closing already.
? default=2915 wait=20 prompt=1
 a 2915 | Sillo first. | sillo first!
 b 2916 | Brannoc first. | brannoc first!

== 2915 Sillo first
S 6 | ok. ok i'm going
S 8 | it's cold. it's raining. i'm on carrow lane. I'M ON CARROW LANE
-> 2920

== 2916 Brannoc first
B 6 | I am going.
B 8 | Rain. Real rain. The 41 bus is going past. I could weep.
-> 2921

== 2920 waiting for Brannoc
S 10 | brannoc come ON
S 20 | he's through. he's here. he's lying in a puddle laughing
-> 2922

== 2921 waiting for Sillo
B 10 | Sillo?
B 20 | She is through. She landed on a bin. She is swearing at it in two languages.
-> 2922

== 2922 a hurried goodbye
S 8 | the phone's dying. for real this time. 3%
B 8 | Ossel. Thank you. We would never have got home without you.
S 6 | i'll find you. i'll find your number. somehow. i promise
-> 2953

== 2953 the streetlamp
X 1 #fx5004
X 5 #fx0005
X 1 #bgm7E03
S 6 | the streetlamp's flickering. the app's fading out
B 6 | Goodbye, friend. Goodbye.
S 4 | bye os
X 3 #bgm6300
end 2

== 2202 frozen
S 6 | ossel??
S 6 | you didn't say anything
B 8 | The hush is in the room. The circle is breaking. The floor is going, and under it there is water, black water.
S 7 | it's flooding up the tower from the bottom. we can see down. it goes all the way to the sea
?
 a 2203 | Dive in! | dive! ~ it's a way out
 b 2206 | Climb up on the lantern! | climb up, ~ onto the lantern!

== 2203 the dive
S 6 | we held hands and jumped
B 20 | Cold. Very cold. Down and down, and there is a light at the bottom.
-> 2212

== 2212 a drop in the ocean
X 1 #bgm3E01
S 20 | we came up in the sea
S 8 | the sea at home. the grey one by the pier. it's dawn. there are seagulls. awful, normal seagulls
B 8 | We are home. We left the valley to the hush. I will think about that every day, I think.
S 6 | we're alive though. we're home. thank you ossel. i'm sorry we weren't heroes
end 2

== 2206 the rising water
S 6 | we're on top of the lantern
B 8 | The water is still rising. It is very quiet. It is taking the sound out of everything.
X 1 #bgm6000
S 20 | os
-> 2211

== 2211 the silence
B 10 | I cannot feel my hands.
S 10 | i can't remember my bike's name
B 20 | Ossel, if you are still there. We were glad it was you.
end 1

== 3201 we stay
X 1 #bgm3D01
B 8 | Then we stay. Good.
S 6 | oh god. ok. ok! we stay
S 6 | osric looks surprised. good. let him be surprised
?
 a 3202 | Together, then. | together, ~ all three of us
 b 3203 | Tell Osric he can still help. | tell him he can still help, ~ he can still choose

== 3202 together
#+5
S 6 | all three of us. ok. that sounds better than it should
B 6 | The circle grew brighter when you wrote it.
-> 2603

== 3203 Osric's choice
B 8 | I told him. He did not answer. But the hush stopped moving for a moment.
S 5 | he's thinking. or whatever he does instead
-> 2603

== 2603 the three marks
B 8 | The three marks from the door are on the lantern now. The flame. The spear. The circle.
S 6 | the circle is lit. that's you
S 6 | one of us has to take the flame mark. one the spear. we have to choose who goes first
?
 a 2623 | It's your call, both of you. | you two decide, ~ you know each other best
 b 2625 | Whoever is braver goes first. | whoever's braver goes first

== 2623 their call
S 8 | we looked at each other. we already knew
link 2624

== 2625 the braver one
B 8 | That is not a fair test. We are both terrified.
S 6 | but one of us is more terrified of you being disappointed
link 2624

// shared by both answers: the marks answer whoever steps forward
== 2624 the marks stir
X 3 #fx3000
X 4 #fx0000
love 2104 2302

== 2104 Brannoc takes the flame
B 8 | I will take the flame.
S 6 | of course he will. he's been waiting his whole life for this sentence
B 8 | I have put my hand on the mark. It is warm. It is the first warm thing up here.
?
 a 2105 | You can do this, Brannoc. | you can do this, ~ Brannoc
 b 2106 | Be careful. | be careful, ~ please

== 2105 encouragement
B 6 | Thank you. I believe you. That is the strange part.
-> 2107

== 2106 caution
B 6 | I will be careful. I will also be quick.
-> 2107

== 2107 the light rises
X 1 #fx3000
S 6 | he's glowing. brannoc's glowing
B 8 | It is coming up through my arm. Like the sun through a window on a Sunday.
X 1 #fx0000
?
 a 2108 | What do you see? | what do you see?
 b 2109 | Hold on to Sillo. | hold on to Sillo

== 2108 what Brannoc sees
B 9 | I see everyone who ever held the flame. The first people. Knights with worn faces. They are smiling at me.
-> 2110

== 2109 holding on
S 6 | he grabbed my hand. he's burning bright and his hand is just warm. normal warm
-> 2110

== 2110 the white paladin
S 8 | ossel
S 15 #pic11
S | LOOK AT HIM
B 8 | I am wearing light. I do not know how else to say it. I am wearing light like armour.
S 6 | he looks like the statues. the knight with the lantern. he looks like he was always meant to
?
 a 2111 | Go and get the flame back. | go get the flame back
 b 2112 | Light the way for Sillo. | light the way, ~ for Sillo

== 2111 going for the flame
B 8 | I walked towards Osric. The hush backed away from me. It has never backed away from anything.
-> 2113

== 2112 lighting the way
S 6 | he held up his hand and there's a path of light to the lantern. i'm walking it
-> 2113

== 2113 the light against the hush
B 8 | Osric is afraid of the light. I can feel it. He has been cold for a year.
S 6 | don't hurt him. i know. i know. but don't
?
 a 2114 | Don't hurt him. Warm him. | don't hurt him, ~ warm him
 b 2115 | Do what you must. | do what you have to

== 2114 warming
B 8 | I am not striking him. I am only standing near him, bright. The hush around him is thinning.
-> 2117

== 2115 what must be done
B 8 | I raised the light. He flinched. Then I lowered it. I cannot do it. Not like that.
-> 2117

== 2117 the strength is needed
S 6 | the hush is still too big. it's all around the circle now
B 8 | The light is not enough alone. Sillo. The spear.
S 5 | yeah. yeah ok
B 6 | She has her hand on the other mark. She is shining too, blue and white.
-> 2402

== 2302 Sillo takes the spear
S 6 | i'll take the spear
B 6 | Sillo—
S 8 | you're the hero type. i'm the type who gets things done. let me get this done
S 6 | hand on the mark. it's heavy. like it's full of sand
?
 a 2303 | You're stronger than you think. | you're stronger than you think
 b 2304 | Take it slowly. | take it slowly

== 2303 stronger
S 6 | ok. ok. i believe you. don't make it weird
-> 2305

== 2304 slowly
S 6 | slowly. breathe. ok
-> 2305

== 2305 the strength rises
X 1 #fx3000
B 6 | She is shining. Blue and white.
S 8 | it feels like riding down the big hill on gloria with no brakes. it feels like that but forever
X 1 #fx0000
?
 a 2306 | Hold it! | hold it!
 b 2307 | Let it flow. | let it flow, ~ don't fight it

== 2306 holding
S 6 | holding it. it's trying to throw me. i'm not letting it
-> 2308

== 2307 flowing
S 6 | i stopped fighting it. it's easier. it's like it was waiting for me to stop being scared
-> 2308

== 2308 the mercenary
B 8 | Ossel.
B 15 #pic12
B | Look at her.
S 6 | i have a SPEAR. a spear made of light. and armour. and a CAPE
S 5 | i'm invoicing the king for this
?
 a 2309 | Go get that flame. | go get that flame
 b 2310 | Protect Brannoc. | protect Brannoc

== 2309 going for the flame
S 6 | i walked right up to osric. i said "give it". he's so surprised
-> 2311

== 2310 protecting Brannoc
S 6 | i'm in front of brannoc. nobody touches him. nobody
B 5 | Nobody has touched me.
-> 2311

== 2311 the spear against the hush
S 6 | it's pushing against the spear. so hard
B 8 | She is holding the whole hush back with one arm. I have never been so proud of anyone.
?
 a 2312 | Push it back! | push it back!
 b 2314 | Hold the line. | hold the line, ~ don't overreach

== 2312 pushing
S 6 | PUSHING
S 5 | it moved. it actually moved
-> 2316

== 2314 holding the line
S 6 | holding. holding. my arms
B 6 | She will not move. It cannot move her.
-> 2316

// mirrors 2117: the one who went first calls the other in
== 2316 the light is needed
S 6 | it's still too big. it's all the way round the circle now
S 6 | the spear's not enough alone. brannoc. the flame
B 5 | Yes. Yes, all right.
S 6 | he's got his hand on the other mark. he's shining too. gold, like the statues
-> 2402

== 2402 the heart of the hush
X 1 #bgm3D23
X 1 #fx4000
B 8 | The hush is all around the circle now. In the middle of it, Osric. In the middle of Osric, a tiny flame.
S 6 | we can see it. through him. like a candle in fog
?
 a 2403 | Reach for the flame. | reach for it
 b 2404 | Call to him. | call to him, ~ Osric

== 2403 reaching
X 1 #fx0000
B 8 | I reached. The cold bit my hand to the bone. I could not hold on.
-> 2405

== 2404 calling
X 1 #fx0000
S 6 | we shouted his name. osric. osric!
B 8 | The flame inside him flickered when we said it. Names matter to the hush. It forgets them.
-> 2405

== 2405 Nib
S 6 | nib's here. nib's walking into the hush
B 6 | Sillo, no—
if 1>1 2406 2407

== 2406 Nib eats the hush
S 8 | it's eating it. nib's EATING the hush
B 8 | It is glowing brighter with every bite. The light it ate on the road is shining through it.
-> 2410

== 2410 the lantern beast
S 8 | nib is huge now. a huge ink fox with a lantern in its belly
B 8 | Wren was right. It became what it ate. It ate our light, and now it eats the dark.
S 6 | GOOD NIB. BEST NIB
-> 2408

== 2407 Nib alone
B 8 | Nib went in alone. It is small. The hush is very large.
S 6 | it came back out. it's ok. it's grey at the edges, but it's ok. it tried
-> 2408

== 2408 Osric's last offer
B 8 | Osric is speaking again. He says he will give back the flame, on one condition.
S 6 | one of us goes home through his door. now. and the other one stays and keeps the lantern. forever
?
 a 2409 | No deals. | no deals, ~ you both go home or nobody does
 b 2501 | Hear him out. | hear him out

== 2409 no deals
B 6 | No deals, then.
S 6 | he didn't like that
-> 2411

== 2501 hearing Osric out
B 8 | He says the lantern needs a keeper. He says he was meant to be it, and failed.
S 8 | he says one of us could go home right now. he'd let us
?
 a 2502 | No. Together or not at all. | no, ~ together or not at all
 b 2508 | Sillo goes home. | sillo should go home

== 2502 together after all
S 6 | together. ok. yes
B 6 | Together.
-> 2411

== 2508 Sillo goes home
S 6 | no. NO. brannoc
B 8 | Yes. Go. Tell Edda I am a knight now. Tell her I am happy. It is true.
S 8 | you absolute idiot. you absolute, absolute idiot
-> 2507

== 2507 homecoming
X 1 #bgm3E01
S 20 | i'm on carrow lane
S 8 | the streetlamp's working. it's raining. the lamp is so bright
S 8 | i'll tell edda. i'll tell her everything. i'll take her to school on mondays
S 6 | ossel if you can still hear him, tell him
X 3 #bgm6200
S 5 | tell him i'm proud of him
end 2

== 2411 the last push
B 8 | The light and the strength, together. Osric is thin as paper now.
S 6 | the flame's right there. one more push. tell us when
?
 a 2412 | Now! | NOW
 b 2414 | Wait for the right moment. | wait, ~ wait for it

== 2412 now
S 6 | NOW
B 6 | Now!
-> 3016

== 2414 waiting
B 20 | Waiting.
S 10 | waiting
S 3 | ossel
B 3 | Now.
-> 3016

== 3016 the flame
B 8 | We have it. Both of us, one hand each. The flame.
S 6 | it's so small. it's a candle. it's the whole world and it's a candle
S 6 | osric is falling apart. he's scared. he's so scared
if 5>1 3019 3303

== 3019 courage
B 8 | We are not afraid. Or we are, but it does not matter any more.
S 6 | you kept telling us to be brave. so we're being brave. that's on you
?
 a 3020 | Light the lantern. | light the lantern
 b 3021 | Give Osric a moment first. | give him a moment first

== 3020 lighting it
B 6 | To the lantern, then.
-> 3022

== 3021 a moment for Osric
S 8 | we held the flame near him. not to hurt. just so he could be warm for a second
B 8 | He said thank you. I heard it. An actual sound.
-> 3022

== 3022 the lantern wakes
X 1 #bgm3D12
S 6 | the flame's in. it's in the lantern
B 8 | It is catching. Slowly. Like a fire in damp wood.
S 6 | it needs you. ossel. it needs the voice
R 3 | Ves ilir. Ves tamar. Ves… Ves onn.
S 5 | there's the hole. the missing word. say it
?
 a 3023 | Ves ossel. | ves ossel
 b 3091 | We are home. | we are home

== 3023 the missing word
B 6 | Ves ossel. The one who answers. That was the missing word all along.
if g>0 3025 3026

== 3091 home
S 6 | we are home
if g>0 3025 3026

== 3025 the grey goes
S 6 | ossel. the light's on brannoc. the grey the hollows left on him is going
B 8 | I can feel it again, all of it. I did not say that I could not. I am saying it now.
-> 3026

== 3026 the finale
X 1 #bgm3D34
X 1 #cue2
B 8 | The lantern is burning. White and gold and blue.
S 6 | the hush is burning away. like fog in the morning
B 8 | The light is going out over the whole valley. I can see Wendle's Ford. I can see the grey going green.
S 6 | ossel everything's so bright
?
 a 3027 | Where's Osric? | where's Osric?
 b 3028 | Is everyone okay? | are you two okay?

== 3027 Osric at last
B 9 | He is here. A man. A tired man in a jumper, sitting on the floor, holding his own hands.
S 6 | he's crying. he keeps saying sorry. we told him it's ok. it's going to be ok
-> 3040

== 3028 everyone
S 6 | we're ok. singed. i lost an eyebrow. worth it
B 8 | I am entirely whole. Osric is here too, a man again, sitting on the floor. He is crying. We are letting him.
-> 3040

// the epilogue: the lantern's light shows what became of everyone they met
== 3040 what the light shows
B 8 @signoff | We are going to sit at the window and watch the light go down the hills. We will tell you what we see.
S 10m | ossel. the light's reaching everywhere. we can see EVERYONE
B 6 | Wherever the light goes, we can see. It is like a window onto the whole valley.
if 2>0 3041 3042

== 3041 Wren's suns
S 8 | wren!! she's on the roof of the tree library making suns. big ones. she's throwing them to the kids in the street
B 8 | You told her to try again. She has not stopped trying since.
if 3>0 3043 3044

== 3042 Wren's own light
B 8 | Wren is at her window in the tree library. There is a light in her hands. Small, and steady, and hers.
S 6 | she did it on her own. she's going to tell everyone she did it on her own. good
if 3>0 3043 3044

== 3043 Pim at the Bent Spoon
S 8 | the bent spoon. pim's at the big table with a girl with his ears. his sister. she's eating pie like it owes her money
B 8 | Mossa is pretending not to watch them. She is also pretending not to smile. She is bad at both.
if m>0 3045 3046

== 3044 Pim on the roofs
S 8 | pim's on a roof by the market with a girl with his ears. his sister. she's better. she's laughing at him
B 8 | He is not stealing anything. I watched for a while to be sure. Mossa has left a pie on her windowsill, and it is going.
if m>0 3045 3046

== 3045 Mossa's towel
S 6 | mossa's in her doorway looking north. brannoc's still got her towel round his neck. it's singed. he's not giving it back
B 6 | I will give it back in person. That is a promise, and a reason to come back.
if t>0 3047 3048

== 3046 a thank-you owed
B 6 | Mossa is in her doorway, looking north. We never thanked her properly. I shall go back and do it.
S 5 | we both will
if t>0 3047 3048

== 3047 Tobble
S 8 | the grey farms are going green. there's an old goat man at a farmhouse door reading his name off it out loud. TOBBLE
B 8 | We gave him his name back. The light is giving him the rest.
if 3>0 3049 3050

== 3048 the farms
B 8 | The grey farms are going green. Someone is standing in a window there, and this time they are waving.
if 3>0 3049 3050

== 3049 Tamsin on the road
S 8 | and tamsin's on the north road with her cart and her horse that isn't a horse. she's selling lamp oil to a valley that's got its light back
B 6 | She will find something else to sell. She always does.
-> 3052

== 3050 Tamsin's cart
S 8 | tamsin's back at her cart on the north road. she's got her colour back. so has her horse that isn't a horse
if n>0 3051 3053

== 3051 the note
S 6 | she's reading our note. she's laughing at my fox
B 6 | She has put it in her hat. I think that is a good sign.
-> 3052

== 3053 the apples
S 6 | her apples are red again. she's eating one and looking at the bite like she can't believe it
-> 3052

== 3052 everyone
B 8 | Every lamp in Wendle's Ford is lit. I did not know a place could look so pleased with itself.
S 6 | ok. ok i'm crying a bit. it's the smoke
-> 3029

== 3029 the door home
X 1 #fx0003
X 1 #bgm3E12
B 9 | The lantern is a door as well. Now that it is lit, it opens properly. To Carrow Lane, and back again, whenever it is needed.
S 8 | so we can go home. and come back. and osric can go home. and nib's coming with me, obviously
S 8 | and ossel. the app's still here. it's at 100%
B 8 | We will talk tomorrow, then. And the day after. If you will still answer.
?
 a 3030 | Always. | always

== 3030 always
S 6 | always. ok
B 6 | Always.
S 5 | see you tomorrow ossel
end 3

== 3303 the flame gutters
X 1 #bgm3B23
X 1 #fx4001
B 8 | The flame is flickering. We are shaking too much. It feels our fear.
S 6 | i can't. ossel i can't do this. i'm not a hero
?
 a 3306 | You don't have to be. | you don't have to be, ~ just hold on
 b 3309 | Run! | run, ~ get out of there

== 3306 just hold on
X 1 #fx0001
B 6 | Holding on.
S 6 | my hands are so cold
-> 3312

== 3309 running
X 1 #fx0001
S 6 | there's nowhere to run. we're on a circle in the sky
B 6 | We stay. We have to.
-> 3312

== 3312 the cold
B 8 | Osric is closing in. He is crying, I think. He does not want to do this. He cannot help it.
S 6 | the flame's going out
?
 a 3406 | Cup it in your hands. | cup it in your hands, ~ both of you
 b 3408 | Breathe on it. | breathe on it, ~ gently

== 3406 cupped hands
S 6 | both our hands around it. it's so small
-> 3412

== 3408 breathing
B 6 | I breathed on it. It flared, then sank.
-> 3412

== 3412 a last word
S 6 | ossel. the squiggles. the words. is there anything
B 6 | Anything at all.
if 7>1 3349 3327

== 3349 the rune that answers
R 3 | Ves ilir ossel. Ves ilir tamar. Tamar ves onn.
S 6 | the words. YOUR words. they're going into the flame
B 8 | It is catching. Everything you ever sent us. Every rune. It kept them.
-> 3361

== 3361 a second chance
S 6 | it's bright again
B 8 | We are not afraid now. Or we are, and it does not matter.
-> 3022

== 3327 the last stand
X 1 #cue3
B 8 | There is nothing left. Only us, and the dark, and you.
S 6 | hold my hand
?
 a 3305 | Run for the door! | run, ~ the door!
 b 3315 | Stay together. | stay together

== 3305 the door that closed
S 6 | running
B 10 | The door is gone. The light is gone.
X 1 #bgm3E01
S 20 | ossel
end 1

== 3315 together in the dark
B 8 | We are together. Whatever happens, we are together, and you are here.
X 1 #bgm3E01
S 20 | thank you for answering
end 1
